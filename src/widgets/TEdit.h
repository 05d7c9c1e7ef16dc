#pragma once

#include <QLineEdit>

// A single-line edit with a single border. Entering it with the keyboard selects its whole
// text; entering it with a mouse click does not.
class TEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit TEdit(QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

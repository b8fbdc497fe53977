#pragma once

#include <QWidget>

class QLabel;
class QLineEdit;

// The command field of the status bar; shown, but not open for input.
class CommandLine : public QWidget
{
    Q_OBJECT
public:
    explicit CommandLine(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());

private:
    QLabel *m_label = nullptr;
    QLineEdit *m_lineEdit = nullptr;
};

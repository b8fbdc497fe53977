#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

// The "RDM error log" dock's content: the controller's traffic and protocol
// messages from the level given with -rdmerror on, coloured by level.
class RdmErrorLog : public QWidget
{
    Q_OBJECT
public:
    explicit RdmErrorLog(QWidget *parent = nullptr);

    QTextEdit *textEdit() const { return m_textEdit; }
    QPushButton *clearButton() const { return m_clearButton; }

public slots:
    void processLogMessage(const QString &msg, quint8 level = 0);

private:
    QTextEdit *m_textEdit;
    QPushButton *m_clearButton;
};

/*
 * Lays out a label beside a disabled line edit; setLayout() makes both children of this widget,
 * which then deletes them.
 */
#include "CommandLine.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>

CommandLine::CommandLine(QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags)
{
    auto *layout = new QHBoxLayout;
    m_label = new QLabel(tr("Command:"));
    m_lineEdit = new QLineEdit;
    m_lineEdit->setEnabled(false);
    layout->addWidget(m_label);
    layout->addWidget(m_lineEdit);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);
}

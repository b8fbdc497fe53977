/*
 * Appends messages to a text pane, one bulleted entry for each, and offers a button that empties
 * it. A message below the global error level is dropped on arrival, so lowering that level later
 * does not bring it back. The rest are coloured by level, escaped and added as HTML.
 */
#include "RdmErrorLog.h"

#include "GlobalVar.h"

#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextEdit>
#include <QVBoxLayout>

namespace {
constexpr int kDefaultWidth = 400;
constexpr int kDefaultHeight = 300;
constexpr quint8 kLevelAnomaly = 1;
constexpr quint8 kLevelFault = 2;
} // namespace

RdmErrorLog::RdmErrorLog(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("RdmErrorLog"));
    resize(kDefaultWidth, kDefaultHeight);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    verticalLayout->setContentsMargins(0, 0, 0, 0);
    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(4);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_clearButton = new QPushButton(QIcon(QStringLiteral(":/action_icon/clear_icon")), tr("Clear"), this);
    m_clearButton->setObjectName(QStringLiteral("pushButton"));
    horizontalLayout->addWidget(m_clearButton);
    verticalLayout->addLayout(horizontalLayout);
    m_textEdit = new QTextEdit(this);
    m_textEdit->setObjectName(QStringLiteral("textEdit"));
    verticalLayout->addWidget(m_textEdit);
    connect(m_clearButton, &QPushButton::clicked, m_textEdit, &QTextEdit::clear);
}

void RdmErrorLog::processLogMessage(const QString &msg, quint8 level)
{
    // The threshold itself passes: with an error level of 1, messages of level 0 are dropped and
    // those of level 1 and 2 are shown.
    if (level < GlobalVar::instance()->getCmdRdmErrorLevel())
        return;
    QString text;
    if (level == kLevelAnomaly) {
        m_textEdit->setTextColor(Qt::blue);
        text = QStringLiteral("<font color=\"blue\">");
    } else if (level == kLevelFault) {
        m_textEdit->setTextColor(Qt::red);
        text = QStringLiteral("<font color=\"red\">");
    } else {
        // Other levels take the widget's own foreground colour, so they stay readable under a dark
        // or light palette.
        const QColor colour = palette().color(foregroundRole());
        m_textEdit->setTextColor(colour);
        text = QStringLiteral("<font color=\"%1\">").arg(colour.name());
    }
    // The lines carry texts from the network (labels, descriptions): they are
    // shown as text, with the controller's line breaks kept.
    QString shown = msg.toHtmlEscaped();
    // Escaping has to come first. It turns every tag into visible text, and these two replacements
    // then restore just the two listed spellings of a line break; a "<b>" in a label still shows
    // as typed.
    shown.replace(QLatin1String("&lt;br/&gt;"), QLatin1String("<br/>"));
    shown.replace(QLatin1String("&lt;br /&gt;"), QLatin1String("<br />"));
    text += QStringLiteral("<ul><li>") + shown + QStringLiteral("</li></ul></font>");
    m_textEdit->append(text);
}

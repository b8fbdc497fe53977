/*
 * Lays out labelled edits in a grid of four columns, two label and edit pairs side by side, and
 * files each edit under its name. The caller adds the fields it wants, then the buttons, and after
 * the dialog closes fetches the values with take() and password(). Nothing checks the input when
 * OK is pressed.
 */
#include "StramorSetupDialog.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>

StramorSetupDialog::StramorSetupDialog()
    : m_layout(new QGridLayout(this))
{
    setObjectName(QStringLiteral("stramorAddresses"));
}

// The dialog owns label and edit as their parent; m_edits only points to them. A name used twice
// would leave just the later edit readable.
void StramorSetupDialog::addField(const QString &name, const QString &label, const QString &text, int row, int column)
{
    m_layout->addWidget(new QLabel(label, this), row, column);
    auto *edit = new QLineEdit(text, this);
    edit->setObjectName(name);
    m_layout->addWidget(edit, row, column + 1);
    m_edits.insert(name, edit);
}

void StramorSetupDialog::addDutField(const QHostAddress &address)
{
    addField(dutName(), tr("DUT IP:"), address.toString(), 0, 0);
}

void StramorSetupDialog::addSecondField(const QHostAddress &address)
{
    addField(secondName(), tr("Sec IP:"), address.toString(), 0, 2);
}

void StramorSetupDialog::addPortField(int index, const QHostAddress &address)
{
    // Index 0 goes to row 1, column 0; index 1 to row 1, column 2; index 2 starts row 2.
    addField(portName(index), tr("IP %1").arg(index + 1), address.toString(), index / 2 + 1, (index % 2) * 2);
}

void StramorSetupDialog::addStationField(int portCount, int index, const QHostAddress &address)
{
    addField(stationName(index), tr("TOS IP %1").arg(index), address.toString(), portCount + index + 1, 0);
}

void StramorSetupDialog::addPasswordField(int row)
{
    // Left empty: an empty field keeps the stored password, which is never shown.
    addField(QStringLiteral("password"), tr("Password"), QString(), row, 0);
    m_edits.value(QStringLiteral("password"))->setEchoMode(QLineEdit::Password);
}

void StramorSetupDialog::addButtons(int row)
{
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    m_layout->addWidget(buttons, row, 0, 1, 4);
}

void StramorSetupDialog::take(const QString &name, QHostAddress *address) const
{
    // Without the edit, *address keeps its value; text that is no address makes it a null
    // QHostAddress.
    if (QLineEdit *edit = m_edits.value(name))
        *address = QHostAddress(edit->text().trimmed());
}

QString StramorSetupDialog::password() const
{
    QLineEdit *edit = m_edits.value(QStringLiteral("password"));
    return edit ? edit->text() : QString();
}

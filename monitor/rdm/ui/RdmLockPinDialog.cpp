/*
 * Asks for a PIN in a small modal dialog and hands it to the controller. The static entry point
 * runs the dialog on the stack, and after OK sends one lock request for each device with the same
 * PIN and state. Cancelling leaves before any request is made.
 */
#include "RdmLockPinDialog.h"

#include "Prompt.h"
#include "RdmControl.h"
#include "RdmDevice.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace {

// Makes a new item on each call, because a layout takes ownership of the item it is given and one
// spacer cannot sit in two places.
QSpacerItem *sideSpacer()
{
    return new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum);
}

} // namespace

RdmLockPinDialog::RdmLockPinDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RdmLockPinDialog"));
    resize(198, 76);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));

    auto *horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_lineEdit = new QLineEdit(this);
    m_lineEdit->setObjectName(QStringLiteral("lineEdit"));
    m_lineEdit->setEchoMode(QLineEdit::Password);
    m_lineEdit->setAlignment(Qt::AlignCenter);
    // In a Qt input mask "0" allows a digit but does not require one, so OK also works with fewer
    // than four. The largest entry, 9999, fits the quint16 that getLockPin returns.
    m_lineEdit->setInputMask(QStringLiteral("0000"));
    m_lineEdit->clear();
    horizontalLayout_2->addItem(sideSpacer());
    horizontalLayout_2->addWidget(m_label);
    horizontalLayout_2->addWidget(m_lineEdit);
    horizontalLayout_2->addItem(sideSpacer());
    verticalLayout->addLayout(horizontalLayout_2);

    auto *horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    horizontalLayout->addItem(sideSpacer());
    horizontalLayout->addWidget(m_buttonBox);
    horizontalLayout->addItem(sideSpacer());
    verticalLayout->addLayout(horizontalLayout);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    retranslateUi();
}

quint16 RdmLockPinDialog::getLockPin() const
{
    // Leading zeros carry no meaning: "0042" and "42" both give 42. Text that does not parse gives
    // 0.
    return quint16(m_lineEdit->text().trimmed().toUInt());
}

void RdmLockPinDialog::setLockState(const QList<RdmDevice *> &devices, quint8 state, RdmControl *control)
{
    if (devices.isEmpty() || !control)
        return;
    RdmLockPinDialog dialog;
    dialog.setWindowTitle(tr("Enter PIN..."));
    if (Prompt::exec(&dialog) != QDialog::Accepted)
        return;
    // The field is still readable here since the dialog is only hidden after OK and lives until
    // this function returns.
    for (RdmDevice *device : devices)
        control->rdmSetLockState(dialog.getLockPin(), state, device, 0, false);
}

void RdmLockPinDialog::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RdmLockPinDialog::retranslateUi()
{
    // Only an empty or generic title is replaced, so the "Enter PIN..." set by setLockState
    // survives a language change.
    if (windowTitle().isEmpty() || windowTitle() == QLatin1String("Dialog"))
        setWindowTitle(tr("Dialog"));
    m_label->setText(tr("PIN:"));
}

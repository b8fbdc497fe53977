/*
 * Collects an old and a new PIN and passes them on for a list of devices. The static setLockPin()
 * runs the whole exchange: it shows the dialog, and once accepted reads the fields and calls the
 * control for each device. While the user types, each change of the two new entries runs
 * validateNewPin(), which switches the OK button and the icon together.
 */
#include "RdmSetLockPinDialog.h"

#include "Prompt.h"
#include "RdmControl.h"
#include "RdmDevice.h"

#include <QDialogButtonBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

RdmSetLockPinDialog::RdmSetLockPinDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("RdmSetLockPinDialog"));
    resize(218, 121);
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("label"));
    m_label2 = new QLabel(this);
    m_label2->setObjectName(QStringLiteral("label_2"));
    m_label3 = new QLabel(this);
    m_label3->setObjectName(QStringLiteral("label_3"));
    m_oldPin = pinEdit("oldPin");
    m_newPin = pinEdit("newPin");
    m_confirmPin = pinEdit("confirmPin");
    m_validateLabel = new QLabel(this);
    m_validateLabel->setObjectName(QStringLiteral("validateLabel"));
    // The fixed size keeps the layout still when the icon changes.
    m_validateLabel->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_validateLabel->setMinimumSize(16, 16);
    m_validateLabel->setMaximumSize(16, 16);

    gridLayout->addWidget(m_label, 0, 0);
    gridLayout->addWidget(m_oldPin, 0, 1);
    gridLayout->addWidget(m_label2, 1, 0);
    gridLayout->addWidget(m_newPin, 1, 1);
    gridLayout->addWidget(m_label3, 2, 0);
    gridLayout->addWidget(m_confirmPin, 2, 1);
    gridLayout->addWidget(m_validateLabel, 2, 2);
    verticalLayout->addLayout(gridLayout);

    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(m_buttonBox);

    setTabOrder(m_oldPin, m_newPin);
    setTabOrder(m_newPin, m_confirmPin);
    setTabOrder(m_confirmPin, m_buttonBox);

    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // validateNewPin() uses the button box and the icon label, so both must exist before these
    // connections are made.
    connect(m_newPin, &QLineEdit::textChanged, this, &RdmSetLockPinDialog::validateNewPin);
    connect(m_confirmPin, &QLineEdit::textChanged, this, &RdmSetLockPinDialog::validateNewPin);
    retranslateUi();
    // No text has changed yet, so the first state of button and icon has to be set by hand. Two
    // blank fields count as equal.
    validateNewPin(QString());
}

QLineEdit *RdmSetLockPinDialog::pinEdit(const char *name)
{
    auto *edit = new QLineEdit(this);
    edit->setObjectName(QLatin1String(name));
    edit->setEchoMode(QLineEdit::Password);
    edit->setAlignment(Qt::AlignCenter);
    // Up to four digits, none of them required; the part after the semicolon makes a space the
    // blank character.
    edit->setInputMask(QStringLiteral("0000; "));
    edit->clear();
    return edit;
}

quint16 RdmSetLockPinDialog::getOldPin() const
{
    // Four digits give at most 9999, which fits 16 bits. Leading zeros drop out, so "0012" yields
    // 12, and a blank field yields 0.
    return quint16(m_oldPin->text().trimmed().toUInt());
}

quint16 RdmSetLockPinDialog::getNewPin() const
{
    return quint16(m_newPin->text().trimmed().toUInt());
}

void RdmSetLockPinDialog::validateNewPin(const QString &pin)
{
    Q_UNUSED(pin)
    // Compared as texts: "0012" and "12" name the same number but not what
    // the user typed twice.
    const bool same = m_newPin->text() == m_confirmPin->text();
    // With "1234" as the new PIN, OK goes off at the first differing keystroke and comes back when
    // the fourth digit of the confirmation matches.
    m_buttonBox->button(QDialogButtonBox::Ok)->setEnabled(same);
    m_validateLabel->setPixmap(QPixmap(same ? QStringLiteral(":/icons/checkok_ico")
                                            : QStringLiteral(":/icons/checkerror_ico")));
}

void RdmSetLockPinDialog::setLockPin(const QList<RdmDevice *> &devices, RdmControl *control)
{
    if (devices.isEmpty() || !control)
        return;
    RdmSetLockPinDialog dialog;
    if (Prompt::exec(&dialog) != QDialog::Accepted)
        return;
    // The dialog is a local object that outlives exec, so its fields can still be read here. Every
    // device gets the same pair of PINs.
    for (RdmDevice *device : devices)
        control->rdmSetLockPin(dialog.getOldPin(), dialog.getNewPin(), device, 0, false);
}

void RdmSetLockPinDialog::changeEvent(QEvent *event)
{
    // The labels get their texts only in retranslateUi(), so a change of language must run it
    // again.
    if (event->type() == QEvent::LanguageChange)
        retranslateUi();
    QDialog::changeEvent(event);
}

void RdmSetLockPinDialog::retranslateUi()
{
    m_label->setText(tr("Old:"));
    m_label2->setText(tr("New:"));
    m_label3->setText(tr("Confirm:"));
}

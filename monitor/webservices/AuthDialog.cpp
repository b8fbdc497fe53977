/*
 * Builds the login form in code and lets the caller fill in the device line. The constructor
 * creates the widgets as children of the dialog, which therefore deletes them, and lays them out
 * in one grid. The caller sets the device text before showing the form, and after acceptance reads
 * the password and the check box straight from the public fields.
 */
#include "AuthDialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSpacerItem>

AuthDialog::AuthDialog(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("AuthDialog"));
    resize(423, 243);
    gridLayout = new QGridLayout(this);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    label = new QLabel(tr("Please provide the password of the following device:"), this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(false);
    gridLayout->addWidget(label, 0, 0, 1, 3);

    label_4 = new QLabel(tr("Device:"), this);
    label_4->setObjectName(QStringLiteral("label_4"));
    gridLayout->addWidget(label_4, 1, 0);
    // This placeholder stays visible until setDeviceInfo() replaces the whole text; its markers
    // are not filled in here.
    deviceInfo = new QLabel(tr("%1 at %2"), this);
    deviceInfo->setObjectName(QStringLiteral("deviceInfo"));
    // QLabel guesses the format by default, so a text that looks like HTML would otherwise be
    // rendered as markup.
    deviceInfo->setTextFormat(Qt::PlainText);
    QFont bold = deviceInfo->font();
    bold.setWeight(75);
    deviceInfo->setFont(bold);
    deviceInfo->setWordWrap(true);
    gridLayout->addWidget(deviceInfo, 1, 2);

    label_2 = new QLabel(tr("Username:"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    gridLayout->addWidget(label_2, 2, 0);
    userEdit = new QLineEdit(QStringLiteral("admin"), this);
    userEdit->setObjectName(QStringLiteral("userEdit"));
    userEdit->setReadOnly(true);
    gridLayout->addWidget(userEdit, 2, 2);

    label_3 = new QLabel(tr("Password:"), this);
    label_3->setObjectName(QStringLiteral("label_3"));
    gridLayout->addWidget(label_3, 3, 0);
    passwordEdit = new QLineEdit(this);
    passwordEdit->setObjectName(QStringLiteral("passwordEdit"));
    passwordEdit->setEchoMode(QLineEdit::Password);
    gridLayout->addWidget(passwordEdit, 3, 2);

    savePassBox = new QCheckBox(tr("Remember password for other devices"), this);
    savePassBox->setObjectName(QStringLiteral("savePassBox"));
    gridLayout->addWidget(savePassBox, 4, 2);

    // Row 5 holds nothing but this stretch, so extra height goes here and the buttons stay at the
    // bottom edge.
    gridLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 5, 0);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    gridLayout->addWidget(buttonBox, 6, 0, 1, 3);
    // Both buttons just close the dialog with a result; nothing here checks or stores the
    // password, so an empty one is accepted too.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    setWindowTitle(tr("Authentication required"));
}

void AuthDialog::setDeviceInfo(const QString &text)
{
    deviceInfo->setText(text);
}

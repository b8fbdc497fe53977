#pragma once

#include <QDialog>

class QCheckBox;
class QDialogButtonBox;
class QGridLayout;
class QLabel;
class QLineEdit;

// The login form of the device web windows: the device's realm and address,
// the fixed user name, the password and whether to remember it for every
// device of the same kind.
class AuthDialog : public QDialog
{
    Q_OBJECT
public:
    explicit AuthDialog(QWidget *parent = nullptr);

    // Shown as plain text: the realm is whatever the device sent.
    void setDeviceInfo(const QString &text);

    QGridLayout *gridLayout;
    QLabel *label;
    QLabel *label_4;
    QLabel *deviceInfo;
    QLabel *label_2;
    QLineEdit *userEdit;
    QLabel *label_3;
    QLineEdit *passwordEdit;
    QCheckBox *savePassBox;
    QDialogButtonBox *buttonBox;
};

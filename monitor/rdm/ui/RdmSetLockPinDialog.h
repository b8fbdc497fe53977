#pragma once

#include <QDialog>
#include <QList>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class RdmControl;
class RdmDevice;

// Asks for the old lock PIN and a new one typed twice; OK is enabled only
// while the two new entries are the same text. Sends nothing itself.
class RdmSetLockPinDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RdmSetLockPinDialog(QWidget *parent = nullptr);

    quint16 getOldPin() const;
    quint16 getNewPin() const;

    // Asks for the PINs and sends the change to every device (root, normal
    // priority); nothing when cancelled or without devices.
    static void setLockPin(const QList<RdmDevice *> &devices, RdmControl *control);

public slots:
    // Compares New and Confirm as texts; the argument is not used.
    void validateNewPin(const QString &pin);

protected:
    void changeEvent(QEvent *event) override;

private:
    QLineEdit *pinEdit(const char *name);
    void retranslateUi();

    QLineEdit *m_oldPin = nullptr;
    QLineEdit *m_newPin = nullptr;
    QLineEdit *m_confirmPin = nullptr;
    QLabel *m_label = nullptr;
    QLabel *m_label2 = nullptr;
    QLabel *m_label3 = nullptr;
    QLabel *m_validateLabel = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};

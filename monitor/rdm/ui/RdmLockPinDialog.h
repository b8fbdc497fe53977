#pragma once

#include <QDialog>
#include <QList>

class QDialogButtonBox;
class QLabel;
class QLineEdit;
class RdmControl;
class RdmDevice;

// Asks for the current lock PIN (up to four digits, typed hidden) before a
// new lock state is set; it only collects the number and sends nothing.
class RdmLockPinDialog : public QDialog
{
    Q_OBJECT
public:
    explicit RdmLockPinDialog(QWidget *parent = nullptr);

    // The typed digits as a number; an empty field reads 0.
    quint16 getLockPin() const;

    // Asks for the PIN and sets lock state `state` on every device (root,
    // normal priority); nothing when the dialog is cancelled or there is no
    // device. The PIN lives only as long as this call.
    static void setLockState(const QList<RdmDevice *> &devices, quint8 state, RdmControl *control);

protected:
    void changeEvent(QEvent *event) override;

private:
    void retranslateUi();

    QLabel *m_label = nullptr;
    QLineEdit *m_lineEdit = nullptr;
    QDialogButtonBox *m_buttonBox = nullptr;
};

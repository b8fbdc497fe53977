#pragma once

#include <QDialog>
#include <QHash>
#include <QHostAddress>

class QGridLayout;
class QLineEdit;

// The address dialog of the switch tests: a grid of labelled address edits
// (each one only when the command line did not fix it), the masked password
// of user "administrator" where the model has one, OK and Cancel.
class StramorSetupDialog : public QDialog
{
    Q_OBJECT
public:
    StramorSetupDialog();

    static QString dutName() { return QStringLiteral("dutIp"); }
    static QString secondName() { return QStringLiteral("secIp"); }
    static QString portName(int index) { return QStringLiteral("ip%1").arg(index + 1); }
    static QString stationName(int index) { return QStringLiteral("tosIp%1").arg(index); }

    void addDutField(const QHostAddress &address);
    void addSecondField(const QHostAddress &address);
    // Two ports share a row, from row 1.
    void addPortField(int index, const QHostAddress &address);
    void addStationField(int portCount, int index, const QHostAddress &address);
    void addPasswordField(int row);
    void addButtons(int row);

    // The edit's address, when the dialog has that edit.
    void take(const QString &name, QHostAddress *address) const;
    QString password() const;

private:
    void addField(const QString &name, const QString &label, const QString &text, int row, int column);

    QGridLayout *m_layout;
    QHash<QString, QLineEdit *> m_edits;
};

#pragma once

#include <QDialog>

class QLabel;

// The About box: version, build, rights notice and acknowledgements.
class VersionDialog : public QDialog
{
    Q_OBJECT
public:
    explicit VersionDialog(QWidget *parent);

    // The rich text shown, filled in for this build and Qt run-time.
    static QString aboutText();

private:
    QLabel *m_iconLabel = nullptr;
    QLabel *m_textLabel = nullptr;
};

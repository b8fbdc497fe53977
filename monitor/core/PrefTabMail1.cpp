/*
 * Edits the SMTP account of group MailAccountPref and sends a test mail with what the fields show,
 * applied or not. The password has its own path: readSecret() and storeSecret() exchange it with
 * the credential store. Both share m_keptSecret, so an unchanged password is not written again and
 * a failed read does not lead to a removal. handleTest() builds the mail and the client, then
 * runTestSteps() connects, logs in if asked and sends, ending at the first step that fails.
 */
#include "PrefTabMail1.h"

#include "CredentialStore.h"
#include "EmailAddress.h"
#include "MimeMessage.h"
#include "MimeText.h"
#include "Prompt.h"
#include "SmtpClient.h"
#include "ui_PrefTabMail1.h"

#include <QDebug>
#include <memory>

namespace {
const QString kServer = QStringLiteral("smtpServer");
const QString kPort = QStringLiteral("smtpPort");
const QString kSecurity = QStringLiteral("security");
const QString kSender = QStringLiteral("senderEmail");
const QString kAuthReq = QStringLiteral("authReq");
const QString kUser = QStringLiteral("userName");
const QString kPassword = QStringLiteral("password");
const QString kAuthMethod = QStringLiteral("authMethod");

const QString kDefaultServer = QStringLiteral("localhost");
const int kDefaultPort = 25;
const QString kDefaultSender = QStringLiteral("rdmlog@tessaramonitor.localhost");
const QString kWebAddress = QStringLiteral("https://www.corvaneco.example");

// In milliseconds and for each wait by itself: connect, login and send can together wait up to 90
// seconds.
constexpr int kTestTimeout = 30000;
constexpr int kSecurityNone = 0;
} // namespace

PrefTabMail1::PrefTabMail1(const QString &title, QWidget *parent)
    : PreferenceTabWidget(title, QStringLiteral("MailAccountPref"), parent)
    , m_ui(new Ui::PrefTabMail1)
    , m_testTimeout(kTestTimeout)
{
    m_ui->setupUi(this);
    connect(m_ui->testButton, &QPushButton::clicked, this, &PrefTabMail1::handleTest);
}

PrefTabMail1::~PrefTabMail1()
{
    delete m_ui;
}

void PrefTabMail1::init()
{
    m_ui->serverLineEdit->setText(getPref(kServer).toString());
    m_ui->portLineEdit->setText(getPref(kPort).toString());
    m_ui->securityCombo->setCurrentIndex(getPref(kSecurity).toInt());
    m_ui->senderEmail->setText(getPref(kSender).toString());
    m_ui->authenticationRequired->setChecked(getPref(kAuthReq).toBool());
    m_ui->userLineEdit->setText(getPref(kUser).toString());
    m_ui->passwordLineEdit->setText(getPref(kPassword).toString());
    m_ui->authMethodCombo->setCurrentIndex(getPref(kAuthMethod).toInt());
}

void PrefTabMail1::setDefaults()
{
    setPrefDefault(kServer, kDefaultServer);
    setPrefDefault(kPort, kDefaultPort);
    setPrefDefault(kSecurity, 0);
    setPrefDefault(kSender, kDefaultSender);
    setPrefDefault(kAuthReq, false);
    setPrefDefault(kUser, QString());
    setPrefDefault(kPassword, QString());
    setPrefDefault(kAuthMethod, 0);
}

void PrefTabMail1::settingsApply()
{
    setPref(kServer, m_ui->serverLineEdit->text());
    // toInt() gives 0 for text that is not a number, so an empty field is stored as port 0.
    setPref(kPort, m_ui->portLineEdit->text().toInt());
    setPref(kSecurity, m_ui->securityCombo->currentIndex());
    setPref(kSender, m_ui->senderEmail->text());
    setPref(kAuthReq, m_ui->authenticationRequired->isChecked());
    setPref(kUser, m_ui->userLineEdit->text());
    setPref(kPassword, m_ui->passwordLineEdit->text());
    setPref(kAuthMethod, m_ui->authMethodCombo->currentIndex());
    // The dialog stores the page right after applying it.
    m_applying = true;
}

void PrefTabMail1::settingsCancel()
{
    init();
}

QStringList PrefTabMail1::secretKeys() const
{
    return {kPassword};
}

std::optional<QVariant> PrefTabMail1::readSecret(const QString &key)
{
    // Has to be built the same way as in storeSecret(), or a stored password would not be found
    // again.
    const QString entry = group() + QLatin1Char('/') + key;
    const CredentialStore::ReadResult result = CredentialStore::instance()->read(entry);
    switch (result.status) {
    case CredentialStore::Status::Ok:
        m_keptSecret = result.value;
        return QVariant(result.value);
    case CredentialStore::Status::NotFound:
        // No entry is a known state, so this is an empty string and not an empty optional:
        // storeSecret() can then see an empty password as unchanged.
        m_keptSecret = QString();
        return std::nullopt;
    case CredentialStore::Status::Failed:
        break;
    }
    // The content of the store is now unknown. storeSecret() will refuse an empty password in this
    // state but still try to write any other.
    m_keptSecret.reset();
    qWarning() << "Cannot read" << entry << "from the credential store:" << result.error;
    return std::nullopt;
}

bool PrefTabMail1::storeSecret(const QString &key, const QVariant &value)
{
    // Taken and cleared before the first return, so that one Apply covers one store only.
    // Otherwise a later store that the user did not start could open the warning.
    const bool applying = m_applying;
    m_applying = false;
    const QString secret = value.toString();
    // Every Apply stores the page: leave the store alone when nothing changed,
    // so a locked keyring is not asked again and again.
    if (m_keptSecret && *m_keptSecret == secret)
        return true;
    // An unreadable store plus the empty default must not erase the kept password.
    if (!m_keptSecret && secret.isEmpty())
        return false;
    const QString entry = group() + QLatin1Char('/') + key;
    CredentialStore *store = CredentialStore::instance();
    QString error;
    // An empty secret removes the entry. With "abc" kept and the field cleared, the value differs
    // from the kept one and the store is known, so both tests above let it through to remove().
    const bool ok = secret.isEmpty() ? store->remove(entry, &error) : store->write(entry, secret, &error);
    if (!ok) {
        qWarning() << "Cannot keep" << entry << "in the credential store:" << error;
        // Never into the settings file instead: the user must know it is gone at exit.
        if (applying && m_reportedUnkept != secret) {
            // Keeps the password itself and not just a flag, so a different one that also fails is
            // reported again.
            m_reportedUnkept = secret;
            Prompt::warning(this, tr("Mail password"),
                            tr("The mail password could not be stored in the system's credential store.\n"
                               "It is kept only until the program ends."));
        }
        // m_keptSecret is left as it was, so the next store of this password tries again.
        return false;
    }
    m_keptSecret = secret;
    // A failure after this success counts as new, even for a password that was reported before.
    m_reportedUnkept.reset();
    return true;
}

void PrefTabMail1::appendLog(const QString &text)
{
    m_ui->testOutput->appendPlainText(text);
}

void PrefTabMail1::runTestSteps(SmtpClient &client, const MimeMessage &message, bool login)
{
    client.connectToHost();
    if (!client.waitForReadyConnected(m_testTimeout)) {
        appendLog(tr("Failed to connect to host! Try changing the security setting.") + QLatin1Char('\n'));
        return;
    }
    appendLog(tr("Succesfully to connect to host.") + QLatin1Char('\n'));
    if (login) {
        // The combo row is cast straight to AuthMethod, so the rows must keep the order of that
        // enum.
        client.login(m_ui->userLineEdit->text(), m_ui->passwordLineEdit->text(),
                     static_cast<SmtpClient::AuthMethod>(m_ui->authMethodCombo->currentIndex()));
        if (!client.waitForAuthenticated(m_testTimeout)) {
            appendLog(tr("Failed to login! Try changing the authentication method.") + QLatin1Char('\n'));
            return;
        }
        appendLog(tr("Succesfully authenticated.") + QLatin1Char('\n'));
    }
    client.sendMail(message);
    if (client.waitForMailSent(m_testTimeout))
        appendLog(tr("Succesfully sent the test email.") + QLatin1Char('\n'));
    else
        appendLog(tr("Failed to send mail! Please check your authentication settings.") + QLatin1Char('\n'));
}

void PrefTabMail1::handleTest()
{
    // Stops a second test from being started during this one. runTestSteps() returns here even
    // after a failure, so the button is enabled again at the end.
    m_ui->testButton->setEnabled(false);

    const QString sender = m_ui->senderEmail->text();
    MimeMessage message(true);
    message.setSender(EmailAddress(sender, QStringLiteral("TessaraMonitor Test")));
    // The mail goes from the sender address to itself, so the test needs no other recipient.
    message.addRecipient(EmailAddress(sender, sender), MimeMessage::To);
    message.setSubject(QStringLiteral("Test mail: TessaraMonitor"));
    MimeText text;
    text.setText(QStringLiteral("Dear,\n\nTessaraMonitor succesfully sent the test email.\n\n") + kWebAddress);
    // The message is handed a pointer to a local object, which must live until the mail is sent;
    // it does, as the sending happens inside this method.
    message.addPart(&text);

    // Like the authentication method, this row is cast to an enum, here ConnectionType, so row 0
    // must stay the unencrypted choice that kSecurityNone stands for.
    const int security = m_ui->securityCombo->currentIndex();
    const auto client = std::make_unique<SmtpClient>(m_ui->serverLineEdit->text(),
                                                     m_ui->portLineEdit->text().toInt(),
                                                     static_cast<SmtpClient::ConnectionType>(security));

    m_ui->testOutput->clear();
    appendLog(tr("Trying to send an test email to: ") + sender);
    appendLog(tr("Timeout will be in 30seconds"));

    const bool login = m_ui->authenticationRequired->isChecked();
    // Checked before anything connects. Row 0 with authentication ticked only logs the hint; row 0
    // without it still runs the test, since no password is sent then.
    if (login && security == kSecurityNone) {
        // The password would cross the network in the clear.
        appendLog(tr("Authentication needs an encrypted connection: choose SSL/TLS or STARTTLS as security.")
                  + QLatin1Char('\n'));
    } else {
        runTestSteps(*client, message, login);
    }

    // Reached on both branches, so it also runs when no connection was opened.
    client->quit();
    m_ui->testButton->setEnabled(true);
}

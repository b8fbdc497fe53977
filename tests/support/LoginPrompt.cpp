/*
 * While the object lives, its Prompt handler types the next queued login into the form, or hands
 * another kind of prompt to a callback or its default button. The handler captures this, so the
 * destructor swaps in an empty one before the lists it writes to are destroyed.
 */
#include "LoginPrompt.h"

#include "AuthDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

namespace {
AuthDialog *openForm()
{
    const QWidgetList widgets = QApplication::topLevelWidgets();
    for (QWidget *w : widgets) {
        if (auto *dialog = qobject_cast<AuthDialog *>(w))
            return dialog;
    }
    return nullptr;
}
} // namespace

LoginPrompt::LoginPrompt()
{
    Prompt::setHandler([this](const Prompt::Request &r) {
        Prompt::Answer a;
        if (r.kind == Prompt::Kind::Dialog && r.text == QLatin1String("AuthDialog")) {
            AuthDialog *dialog = openForm();
            a.dialogResult = QDialog::Rejected;
            if (!dialog)
                return a;
            // Recorded before anything is typed and before the queue is checked, so a form that
            // ends up cancelled is listed too, with the password it came with.
            forms << dialog->deviceInfo->text();
            shown << dialog->passwordEdit->text();
            plainText << (dialog->deviceInfo->textFormat() == Qt::PlainText);
            if (logins.isEmpty())
                return a;
            const Login login = logins.takeFirst();
            if (!login.keepShown)
                dialog->passwordEdit->setText(login.password);
            dialog->savePassBox->setChecked(login.remember);
            a.dialogResult = login.accept ? QDialog::Accepted : QDialog::Rejected;
            return a;
        }
        others << r;
        if (other)
            return other(r);
        a.button = r.defaultButton != QMessageBox::NoButton ? r.defaultButton : QMessageBox::Ok;
        a.dialogResult = QDialog::Rejected;
        return a;
    });
}

LoginPrompt::~LoginPrompt()
{
    Prompt::setHandler({});
}

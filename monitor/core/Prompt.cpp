/*
 * Shows message boxes, dialogs and file choosers, or answers them without opening a window. Each
 * prompt is packed into a Request and offered to answerWithoutShowing first: an installed handler
 * decides, and without one a path in TESSARA_PROMPT_LOG makes it log the request and give a
 * default answer. Only when neither applies does a real window open. A handler must therefore be
 * set before the first prompt it is meant to answer, and it stays in force until it is replaced.
 */
#include "Prompt.h"

#include "WindowPlacement.h"

#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QPushButton>
#include <QTextStream>

namespace {

Prompt::Handler &installedHandler()
{
    // Being local to the function, the handler is constructed on first use, so setHandler works
    // however early it is called.
    static Prompt::Handler handler;
    return handler;
}

QString kindName(Prompt::Kind kind)
{
    switch (kind) {
    case Prompt::Kind::Information: return QStringLiteral("information");
    case Prompt::Kind::Warning: return QStringLiteral("warning");
    case Prompt::Kind::Critical: return QStringLiteral("critical");
    case Prompt::Kind::Question: return QStringLiteral("question");
    case Prompt::Kind::Dialog: return QStringLiteral("dialog");
    case Prompt::Kind::OpenFile: return QStringLiteral("openfile");
    case Prompt::Kind::SaveFile: return QStringLiteral("savefile");
    case Prompt::Kind::Directory: return QStringLiteral("directory");
    }
    return QString();
}

// The button a person pressing Enter would get.
QMessageBox::StandardButton defaultAnswer(const Prompt::Request &request)
{
    if (request.defaultButton != QMessageBox::NoButton)
        return request.defaultButton;
    // Standard buttons are single bits, so the shift tries them from the lowest value up. For Yes
    // | No (0x4000 and 0x10000) it starts at Ok, 0x400, and returns Yes after four shifts.
    for (uint b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1) {
        if (request.buttons & b)
            return static_cast<QMessageBox::StandardButton>(b);
    }
    return QMessageBox::Ok;
}

} // namespace

// Replaces the previous handler; passing an empty one brings back the log or the real windows.
void Prompt::setHandler(Handler handler)
{
    installedHandler() = std::move(handler);
}

bool Prompt::answerWithoutShowing(const Request &request, Answer &answer)
{
    // The handler takes precedence: while one is installed, the log variable is not looked at and
    // nothing is logged.
    if (installedHandler()) {
        answer = installedHandler()(request);
        return true;
    }
    const QString logPath = qEnvironmentVariable("TESSARA_PROMPT_LOG");
    if (logPath.isEmpty())
        return false;
    QFile log(logPath);
    // A log that cannot be opened loses only the entry; the prompt is still answered, so the
    // caller does not end up waiting at a window.
    if (log.open(QIODevice::Append | QIODevice::Text)) {
        QTextStream out(&log);
        QString text = request.text;
        // Line breaks become a backslash and an n, so a text of several lines does not split its
        // log entry.
        text.replace(QLatin1Char('\n'), QLatin1String("\\n"));
        out << kindName(request.kind) << '|' << request.title << '|' << text << '\n';
    }
    answer.button = defaultAnswer(request);
    // Dialogs count as rejected in log mode, and path is not set here, so file prompts return
    // whatever path Answer starts with.
    answer.dialogResult = QDialog::Rejected;
    return true;
}

QMessageBox::StandardButton Prompt::box(Kind kind, QWidget *parent, const QString &title, const QString &text,
                                        QMessageBox::StandardButtons buttons,
                                        QMessageBox::StandardButton defaultButton)
{
    Request request;
    request.kind = kind;
    request.title = title;
    request.text = text;
    request.buttons = buttons;
    request.defaultButton = defaultButton;
    Answer answer;
    if (answerWithoutShowing(request, answer))
        return answer.button;
    QMessageBox::Icon icon = QMessageBox::Information;
    switch (kind) {
    case Kind::Warning: icon = QMessageBox::Warning; break;
    case Kind::Critical: icon = QMessageBox::Critical; break;
    case Kind::Question: icon = QMessageBox::Question; break;
    default: break;
    }
    // As QMessageBox's own static functions build it, but placed on the main
    // window's screen: without a parent Qt centres it on the mouse's screen.
    QMessageBox message(icon, title, text, QMessageBox::NoButton, parent);
    for (uint b = QMessageBox::FirstButton; b <= QMessageBox::LastButton; b <<= 1) {
        if (!(buttons & b))
            continue;
        QPushButton *button = message.addButton(static_cast<QMessageBox::StandardButton>(b));
        // The first match stays the default; later buttons are still added but no longer
        // considered.
        if (message.defaultButton())
            continue;
        // Without a requested default the first button with the accept role is taken. For Ok |
        // Cancel that is Ok; for Yes | No neither has that role, so no default is set here.
        if (defaultButton == QMessageBox::NoButton ? message.buttonRole(button) == QMessageBox::AcceptRole
                                                   : b == uint(defaultButton))
            message.setDefaultButton(button);
    }
    WindowPlacement::place(&message);
    // Cancel can come back here even if it was not among the buttons offered, so callers should
    // not assume one of their own.
    if (message.exec() == -1)
        return QMessageBox::Cancel;
    return message.standardButton(message.clickedButton());
}

QMessageBox::StandardButton Prompt::information(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QMessageBox::StandardButton defaultButton)
{
    return box(Kind::Information, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompt::warning(QWidget *parent, const QString &title, const QString &text,
                                            QMessageBox::StandardButtons buttons,
                                            QMessageBox::StandardButton defaultButton)
{
    return box(Kind::Warning, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompt::critical(QWidget *parent, const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return box(Kind::Critical, parent, title, text, buttons, defaultButton);
}

QMessageBox::StandardButton Prompt::question(QWidget *parent, const QString &title, const QString &text,
                                             QMessageBox::StandardButtons buttons,
                                             QMessageBox::StandardButton defaultButton)
{
    return box(Kind::Question, parent, title, text, buttons, defaultButton);
}

// The dialog must not be null, as its title is read at once; it is not deleted here.
int Prompt::exec(QDialog *dialog)
{
    Request request;
    request.kind = Kind::Dialog;
    request.title = dialog->windowTitle();
    // The object name stands in for a text, which lets a handler or a log reader tell dialogs
    // apart even when their titles match.
    request.text = dialog->objectName();
    Answer answer;
    if (answerWithoutShowing(request, answer))
        return answer.dialogResult;
    WindowPlacement::place(dialog);
    return dialog->exec();
}

QString Prompt::file(Kind kind, QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    Request request;
    request.kind = kind;
    request.title = caption;
    request.directory = dir;
    request.filter = filter;
    Answer answer;
    if (answerWithoutShowing(request, answer))
        return answer.path;
    // The directory chooser takes no filter, and any kind other than SaveFile or Directory opens
    // an existing file. Qt returns an empty string when the user cancels.
    switch (kind) {
    case Kind::SaveFile: return QFileDialog::getSaveFileName(parent, caption, dir, filter);
    case Kind::Directory: return QFileDialog::getExistingDirectory(parent, caption, dir);
    default: return QFileDialog::getOpenFileName(parent, caption, dir, filter);
    }
}

QString Prompt::openFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return file(Kind::OpenFile, parent, caption, dir, filter);
}

QString Prompt::saveFileName(QWidget *parent, const QString &caption, const QString &dir, const QString &filter)
{
    return file(Kind::SaveFile, parent, caption, dir, filter);
}

QString Prompt::existingDirectory(QWidget *parent, const QString &caption, const QString &dir)
{
    // The empty filter only fills the parameter: a handler sees it in the request, but the
    // directory chooser is not given it.
    return file(Kind::Directory, parent, caption, dir, QString());
}

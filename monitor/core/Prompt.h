#pragma once

#include <QMessageBox>
#include <QString>
#include <functional>

class QDialog;
class QWidget;

// The one door through which the program opens modal message boxes, modal
// dialogs and file dialogs. Tests install a handler that answers instead of a
// person; with TESSARA_PROMPT_LOG set in the environment, every prompt is
// appended to that file and answered with its default button without being
// shown, so a headless run of the real program never blocks.
class Prompt
{
public:
    enum class Kind { Information, Warning, Critical, Question, Dialog, OpenFile, SaveFile, Directory };

    struct Request {
        Kind kind = Kind::Information;
        QString title;
        QString text;                 // message text, or the dialog's object name
        QMessageBox::StandardButtons buttons = QMessageBox::Ok;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QString directory;            // file dialogs
        QString filter;               // file dialogs
    };

    // Answer of a handler: the button for message boxes, the QDialog result
    // code for dialogs, the chosen path (empty: cancelled) for file dialogs.
    struct Answer {
        QMessageBox::StandardButton button = QMessageBox::NoButton;
        int dialogResult = 0;
        QString path;
    };

    using Handler = std::function<Answer(const Request &)>;

    // Installs a handler (tests); an empty handler restores the real widgets.
    static void setHandler(Handler handler);

    static QMessageBox::StandardButton information(QWidget *parent, const QString &title, const QString &text,
                                                   QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                   QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton warning(QWidget *parent, const QString &title, const QString &text,
                                               QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                               QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton critical(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);
    static QMessageBox::StandardButton question(QWidget *parent, const QString &title, const QString &text,
                                                QMessageBox::StandardButtons buttons = QMessageBox::Yes | QMessageBox::No,
                                                QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    // Runs a modal dialog (QDialog::exec) and returns its result code.
    static int exec(QDialog *dialog);

    static QString openFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                const QString &filter = QString());
    static QString saveFileName(QWidget *parent, const QString &caption, const QString &dir = QString(),
                                const QString &filter = QString());
    static QString existingDirectory(QWidget *parent, const QString &caption, const QString &dir = QString());

private:
    static QMessageBox::StandardButton box(Kind kind, QWidget *parent, const QString &title, const QString &text,
                                           QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton);
    static QString file(Kind kind, QWidget *parent, const QString &caption, const QString &dir,
                        const QString &filter);
    static bool answerWithoutShowing(const Request &request, Answer &answer);
};

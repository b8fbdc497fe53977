/*
 * Builds the About dialog: an icon, a rich text with links and a Close button in a grid that fixes
 * the dialog's size. The text is put together once, in the constructor, from the build's version,
 * date and time and from details of the platform and Qt.
 */
#include "VersionDialog.h"

#include "BuildVersion.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QIcon>
#include <QLabel>
#include <QPixmap>

VersionDialog::VersionDialog(QWidget *parent)
    : QDialog(parent)
{
    setWindowIcon(QIcon(QPixmap(QStringLiteral(":/window_icon/monitor_icon"))));
    setWindowTitle(tr("About TessaraMonitor"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    auto *layout = new QGridLayout(this);
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // Created without a parent, like the other widgets here; addWidget on the dialog's layout
    // makes the dialog their owner.
    m_textLabel = new QLabel(aboutText());
    m_textLabel->setWordWrap(true);
    m_textLabel->setOpenExternalLinks(true);
    m_textLabel->setTextInteractionFlags(Qt::TextBrowserInteraction);

    auto *buttons = new QDialogButtonBox;
    buttons->addButton(QDialogButtonBox::Close);
    // The Close button has the reject role, so a click arrives as rejected and not as accepted.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    m_iconLabel = new QLabel;
    m_iconLabel->setPixmap(QPixmap(QStringLiteral(":/window_icon/monitor_icon")));

    layout->addWidget(m_iconLabel, 0, 0, 1, 1);
    layout->addWidget(m_textLabel, 0, 1, 4, 4);
    layout->addWidget(buttons, 4, 0, 1, 5);
}

QString VersionDialog::aboutText()
{
    const QString buildDate = QStringLiteral(__DATE__);
    const QString buildYear = buildDate.right(4);
    // The placeholder numbers follow the order of the arguments, not of the text: %7, the build
    // text, stands before %4. All are filled in a single call, so a percent sign in a value is not
    // taken for a placeholder. The bit count comes from the pointer size, 8 bytes giving 64, and
    // qVersion reports the Qt library loaded at run time.
    return tr("<h3>TessaraMonitor V %1 (%3 bit)</h3>Build %7 of %4 at %5<br/><br/>"
              "Copyright (C) 2010-%2 %6. All rights reserved.<br/><br/>"
              "The program is provided AS IS with NO WARRANTY OF ANY KIND, "
              "INCLUDING THE WARRANTY OF DESIGN, MERCHANTABILITY AND FITNESS FOR A PARTICULAR PURPOSE.<br/><br/>"
              "This program is built with Qt %8, available under the GNU LGPL version 3 from "
              "<a href=\"https://www.qt.io/download-open-source\">qt.io</a>.<br/><br/>"
              "It uses these open-source components:<br/>"
              "<a href=\"https://libzip.org/\">libzip</a>, "
              "Copyright (C) the libzip authors, under the 3-clause BSD licence;<br/>"
              "<a href=\"https://github.com/frankosterfeld/qtkeychain\">QtKeychain</a>, "
              "Copyright (C) the QtKeychain authors, under the modified BSD licence.")
        .arg(BuildVersion::version(), buildYear, QString::number(QT_POINTER_SIZE * 8), buildDate,
             QStringLiteral(__TIME__), QCoreApplication::organizationName(), BuildVersion::text(),
             QString::fromLatin1(qVersion()));
}

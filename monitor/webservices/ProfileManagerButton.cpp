/*
 * Draws a profile map's picture as a button icon that follows the button's size, and offers the
 * editors in a context menu. The picture path is kept in the map, and loadIcon reads the file
 * again after a resize or a new choice. The editors are modal, so each returns here before its
 * result is applied.
 */
#include "ProfileManagerButton.h"

#include "ProfileIpMapDialog.h"
#include "ProfileMap.h"
#include "Prompt.h"

#include <QCursor>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMenu>
#include <QPixmap>
#include <QResizeEvent>
#include <QVBoxLayout>

ProfileManagerButton::ProfileManagerButton(ProfileMap *map, QWidget *parent)
    : QToolButton(parent)
    , m_map(map)
{
    setMaximumSize(2000, 2000);
}

void ProfileManagerButton::loadIcon()
{
    setIcon(QIcon(QPixmap(m_map->getImageFilePath())));
}

void ProfileManagerButton::resizeEvent(QResizeEvent *event)
{
    QToolButton::resizeEvent(event);
    // Leaves 5 pixels free on each side: a button of 200 by 120 gets an icon of 190 by 110.
    setIconSize(QSize(width() - 10, height() - 10));
    loadIcon();
}

void ProfileManagerButton::contextMenuEvent(QContextMenuEvent *)
{
    QMenu menu;
    connect(menu.addAction(tr("Edit")), &QAction::triggered, this, &ProfileManagerButton::editMap);
    connect(menu.addAction(tr("Text...")), &QAction::triggered, this, &ProfileManagerButton::editText);
    connect(menu.addAction(tr("Image...")), &QAction::triggered, this, &ProfileManagerButton::editImage);
    // Blocks until the menu closes, so the menu can live on the stack.
    menu.exec(QCursor::pos());
}

void ProfileManagerButton::editMap()
{
    ProfileIpMapDialog dialog(m_map, this);
    Prompt::exec(&dialog);
}

void ProfileManagerButton::editText()
{
    QDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ProfileManagerButtonText"));
    auto *layout = new QVBoxLayout(&dialog);
    auto *edit = new QLineEdit(text(), &dialog);
    edit->setObjectName(QStringLiteral("textEdit"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    layout->addWidget(edit);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    // Closing the dialog without Ok leaves the caption as it was.
    if (Prompt::exec(&dialog) == QDialog::Accepted)
        setText(edit->text());
}

void ProfileManagerButton::editImage()
{
    const QString path =
        Prompt::openFileName(this, tr("Open File"), QStringLiteral("/home"), tr("Images (*.png *.xpm *.jpg)"));
    m_map->setImageFilePath(path);
    loadIcon();
    setIconSize(size());
}

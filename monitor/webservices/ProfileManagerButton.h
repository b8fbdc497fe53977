#pragma once

#include <QToolButton>

class ProfileMap;

// The button of one profile map: its picture fills the button; the context
// menu edits the map's items, the caption and the picture.
class ProfileManagerButton : public QToolButton
{
    Q_OBJECT
public:
    explicit ProfileManagerButton(ProfileMap *map, QWidget *parent = nullptr);

    ProfileMap *profileMap() const { return m_map; }

public slots:
    void editMap();
    void editText();
    void editImage();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;

private:
    void loadIcon();

    ProfileMap *m_map;
};

#pragma once

#include <QList>
#include <QWidget>

class ProfileManagerButton;
class ProfileMapData;

namespace Ui {
class ProfileManagerWidget;
}

// Twelve buttons, one per profile map 0 to 11 (made when absent), in four
// rows of three.
class ProfileManagerWidget : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ButtonCount = 12;
    static constexpr int Columns = 3;

    explicit ProfileManagerWidget(ProfileMapData *data, QWidget *parent = nullptr);
    ~ProfileManagerWidget() override;

    const QList<ProfileManagerButton *> &buttons() const { return m_buttons; }

private:
    Ui::ProfileManagerWidget *ui;
    ProfileMapData *m_data;
    QList<ProfileManagerButton *> m_buttons;
};

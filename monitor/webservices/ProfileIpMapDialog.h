#pragma once

#include <QDialog>

class ProfileMap;
class ProfileMapModel;

namespace Ui {
class ProfileIpMapDialog;
}

// The item table of one profile map.
class ProfileIpMapDialog : public QDialog
{
    Q_OBJECT
public:
    explicit ProfileIpMapDialog(ProfileMap *map, QWidget *parent = nullptr);
    ~ProfileIpMapDialog() override;

    ProfileMapModel *model() const { return m_model; }

public slots:
    // Nothing to fetch nodes from yet.
    void getNodesClicked();

private:
    Ui::ProfileIpMapDialog *ui;
    ProfileMap *m_map;
    ProfileMapModel *m_model;
};

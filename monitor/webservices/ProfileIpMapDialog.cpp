/*
 * Shows one profile map in a table view through a ProfileMapModel. The model is a child of the
 * dialog; the map is only borrowed and outlives it.
 */
#include "ProfileIpMapDialog.h"

#include "ProfileMapModel.h"

#include "ui_ProfileIpMapDialog.h"

ProfileIpMapDialog::ProfileIpMapDialog(ProfileMap *map, QWidget *parent)
    : QDialog(parent)
    , ui(new Ui::ProfileIpMapDialog)
    , m_map(map)
    , m_model(new ProfileMapModel(map, this))
{
    ui->setupUi(this);
    ui->tableView->setModel(m_model);
    connect(ui->getNodesButton, &QPushButton::clicked, this, &ProfileIpMapDialog::getNodesClicked);
}

ProfileIpMapDialog::~ProfileIpMapDialog()
{
    delete ui;
}

void ProfileIpMapDialog::getNodesClicked()
{
}

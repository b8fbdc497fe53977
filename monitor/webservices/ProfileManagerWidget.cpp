/*
 * Fills a grid with numbered buttons, fetching or creating the profile map behind each one.
 */
#include "ProfileManagerWidget.h"

#include "ProfileManagerButton.h"
#include "ProfileMapData.h"

#include "ui_ProfileManagerWidget.h"

ProfileManagerWidget::ProfileManagerWidget(ProfileMapData *data, QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::ProfileManagerWidget)
    , m_data(data)
{
    ui->setupUi(this);
    for (int i = 0; i < ButtonCount; ++i) {
        auto *button = new ProfileManagerButton(m_data->addProfileMap(i));
        button->setText(QStringLiteral("%1").arg(i + 1));
        // Fills row by row: i = 7 lands in row 2, column 1, with caption 8.
        ui->gridLayout->addWidget(button, i / Columns, i % Columns);
        m_buttons << button;
    }
}

ProfileManagerWidget::~ProfileManagerWidget()
{
    delete ui;
}

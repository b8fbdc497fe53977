/*
 * Exercises the panel of profile buttons, the dialogs they open and the table model behind one of
 * them. The panel tests put a ProfileManagerWidget over a ProfileMapData and check that button i
 * works on the very map the data holds under id i. The edit tests go through openMenu(), which
 * sends a context menu event while a PopupMenuAnswer picks the entry. The dialog that follows is
 * answered by a PromptQueue or by a handler set on Prompt, and either must be in place before
 * openMenu() is called.
 */
#include "PopupMenuAnswer.h"
#include "ProfileIpMapDialog.h"
#include "ProfileManagerButton.h"
#include "ProfileManagerWidget.h"
#include "ProfileMap.h"
#include "ProfileMapData.h"
#include "ProfileMapModel.h"
#include "PromptQueue.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDialog>
#include <QGridLayout>
#include <QHeaderView>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QtTest>

class tst_ProfileManagerWidget : public QObject
{
    Q_OBJECT
private slots:
    void panel();
    void panelOnHeldMaps();
    void captionStaysNumber();
    void editText();
    void editImage_data();
    void editImage();
    void editMap();
    void model_data();
    void model();

private:
    static void openMenu(ProfileManagerButton *button, const QString &entry);
};

void tst_ProfileManagerWidget::openMenu(ProfileManagerButton *button, const QString &entry)
{
    PopupMenuAnswer answer;
    // Armed before the event goes out, because sendEvent() returns only once the button has
    // handled it.
    answer.arm(entry);
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5));
    QApplication::sendEvent(button, &event);
    // A mismatch ends openMenu() only; the calling test runs on, though QtTest counts it as
    // failed.
    QCOMPARE(answer.entries, (QStringList{"Edit", "Text...", "Image..."}));
}

// The data starts empty, so the twelve maps with ids 0 to 11 come from building the panel.
void tst_ProfileManagerWidget::panel()
{
    ProfileMapData data;
    ProfileManagerWidget panel(&data);
    QCOMPARE(data.profileMaps().size(), 12);
    auto *grid = panel.findChild<QGridLayout *>("gridLayout");
    QVERIFY(grid);
    for (int i = 0; i < 12; ++i) {
        QVERIFY(data.getProfileMap(i));
        // Three buttons a row: i = 7 is looked up at row 7 / 3 = 2, column 7 % 3 = 1, and bears
        // the caption 8.
        auto *button = qobject_cast<ProfileManagerButton *>(grid->itemAtPosition(i / 3, i % 3)->widget());
        QVERIFY(button);
        QCOMPARE(button->text(), QString::number(i + 1));
        QCOMPARE(button->profileMap(), data.getProfileMap(i));
    }
    QCOMPARE(grid->rowCount(), 4);
    QCOMPARE(grid->columnCount(), 3);
}

// Maps held before the panel is built must be taken over, not replaced, hence the comparison of
// pointers. Id 40 has no button and simply stays, which gives 12 + 1 = 13 maps.
void tst_ProfileManagerWidget::panelOnHeldMaps()
{
    ProfileMapData data;
    QList<ProfileMap *> held;
    for (int i = 0; i < 12; ++i)
        held << data.addProfileMap(i);
    data.addProfileMap(40);
    ProfileManagerWidget panel(&data);
    QCOMPARE(data.profileMaps().size(), 13);
    for (int i = 0; i < 12; ++i)
        QCOMPARE(panel.buttons().at(i)->profileMap(), held.at(i));
}

// A file loaded after the panel was built changes the text of map 4, while button 4 goes on
// showing its number, 5.
void tst_ProfileManagerWidget::captionStaysNumber()
{
    ProfileMapData data;
    ProfileManagerWidget panel(&data);
    QTemporaryDir dir;
    QFile file(dir.filePath("profilemap.xml"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("<!DOCTYPE ProfileMapData>\n<ProfileMaps><ProfileMap mapId=\"4\" text=\"Truss\"/></ProfileMaps>\n");
    file.close();
    QVERIFY(data.loadProfileMapData(dir.path()));
    QCOMPARE(data.getProfileMap(4)->getText(), QStringLiteral("Truss"));
    QCOMPARE(panel.buttons().at(4)->text(), QStringLiteral("5"));
}

void tst_ProfileManagerWidget::editText()
{
    ProfileMapData data;
    ProfileManagerWidget panel(&data);
    ProfileManagerButton *button = panel.buttons().at(2);
    button->profileMap()->setText("map text");

    QString shown;
    // The request carries the dialog's object name in its text, so the handler searches all
    // widgets for it and fills in the line edit before accepting.
    Prompt::setHandler([&shown](const Prompt::Request &request) {
        Prompt::Answer answer;
        for (QWidget *w : QApplication::allWidgets()) {
            auto *dialog = qobject_cast<QDialog *>(w);
            if (dialog && dialog->objectName() == request.text) {
                auto *edit = dialog->findChild<QLineEdit *>();
                shown = edit->text();
                edit->setText("Front of house");
                answer.dialogResult = QDialog::Accepted;
            }
        }
        return answer;
    });
    openMenu(button, "Text...");
    // The handler holds a reference to the local variable shown and must not outlive this test.
    Prompt::setHandler({});
    // The edit field opens with the button's caption, not with the map's text, and only the
    // caption takes the new value.
    QCOMPARE(shown, QStringLiteral("3"));
    QCOMPARE(button->text(), QStringLiteral("Front of house"));
    QCOMPARE(button->profileMap()->getText(), QStringLiteral("map text"));
}

void tst_ProfileManagerWidget::editImage_data()
{
    QTest::addColumn<bool>("choose");
    QTest::newRow("picture chosen") << true;
    QTest::newRow("cancelled") << false;
}

void tst_ProfileManagerWidget::editImage()
{
    QFETCH(bool, choose);
    QTemporaryDir dir;
    const QString picture = dir.filePath("truss.png");
    QImage image(16, 16, QImage::Format_RGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(picture));

    ProfileMapData data;
    ProfileManagerWidget panel(&data);
    ProfileManagerButton *button = panel.buttons().at(0);
    button->profileMap()->setImageFilePath(picture);
    button->resize(60, 50);
    // The panel is never shown, and Qt holds back the resize event of a hidden widget, so the test
    // sends one itself.
    QResizeEvent resize(QSize(60, 50), QSize());
    QApplication::sendEvent(button, &resize);
    QVERIFY(!button->icon().isNull());
    // A resize leaves a margin of 10 each way, 60x50 giving 50x40; after the menu entry the icon
    // size is the full 60x50.
    QCOMPARE(button->iconSize(), QSize(50, 40));

    PromptQueue prompts;
    prompts.answerPath(choose ? picture : QString());
    openMenu(button, "Image...");
    QCOMPARE(prompts.requests.size(), 1);
    QCOMPARE(prompts.requests.first().kind, Prompt::Kind::OpenFile);
    QCOMPARE(prompts.requests.first().title, QStringLiteral("Open File"));
    QCOMPARE(prompts.requests.first().directory, QStringLiteral("/home"));
    QCOMPARE(prompts.requests.first().filter, QStringLiteral("Images (*.png *.xpm *.jpg)"));
    // Cancelling is not a no-op: the map had a picture before, and an empty answer clears both its
    // path and the button's icon.
    QCOMPARE(button->profileMap()->getImageFilePath(), choose ? picture : QString());
    QCOMPARE(button->icon().isNull(), !choose);
    QCOMPARE(button->iconSize(), QSize(60, 50));
}

void tst_ProfileManagerWidget::editMap()
{
    ProfileMapData data;
    ProfileManagerWidget panel(&data);
    panel.buttons().at(1)->profileMap()->addProfileMapItem("10.0.0.1");
    QStringList headers;
    // Starts at -1 so that a dialog that was never found cannot pass for a table of 0 rows.
    int rows = -1;
    Prompt::setHandler([&](const Prompt::Request &request) {
        for (QWidget *w : QApplication::allWidgets()) {
            auto *dialog = qobject_cast<ProfileIpMapDialog *>(w);
            if (dialog && dialog->objectName() == request.text) {
                auto *table = dialog->findChild<QTableView *>("tableView");
                rows = table->model()->rowCount();
                for (int c = 0; c < table->model()->columnCount(); ++c)
                    headers << table->model()->headerData(c, Qt::Horizontal).toString();
            }
        }
        Prompt::Answer answer;
        answer.dialogResult = QDialog::Accepted;
        return answer;
    });
    openMenu(panel.buttons().at(1), "Edit");
    Prompt::setHandler({});
    QCOMPARE(headers, (QStringList{"IP", "Profile", "Network", "Wait", "User", "Password"}));
    QCOMPARE(rows, 0);
}

void tst_ProfileManagerWidget::model_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<QVariant>("alignment");
    QTest::addColumn<int>("flags");
    const int editable = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;
    QTest::newRow("IP") << 0 << QVariant(int(Qt::AlignLeft)) << editable;
    QTest::newRow("Profile") << 1 << QVariant(int(Qt::AlignCenter)) << editable;
    QTest::newRow("Password") << 5 << QVariant(int(Qt::AlignCenter)) << editable;
}

void tst_ProfileManagerWidget::model()
{
    QFETCH(int, column);
    QFETCH(QVariant, alignment);
    QFETCH(int, flags);
    // The table has no rows; a model index is still made to ask a cell.
    struct Probe : ProfileMapModel {
        using ProfileMapModel::ProfileMapModel;
        // createIndex() is protected in QAbstractItemModel, so a derived class has to hand it out.
        QModelIndex cell(int row, int column) const { return createIndex(row, column); }
    };
    ProfileMap map;
    Probe model(&map);
    const QModelIndex cell = model.cell(0, column);
    QCOMPARE(model.data(cell, Qt::TextAlignmentRole), alignment);
    QCOMPARE(model.data(cell, Qt::DisplayRole), QVariant());
    QCOMPARE(int(model.flags(cell)), flags);
    QVERIFY(model.setData(cell, "10.0.0.1"));
    QCOMPARE(map.items().size(), 0);
    QVERIFY(!model.setData(QModelIndex(), "x"));
    QCOMPARE(int(model.flags(QModelIndex())), int(Qt::NoItemFlags));
    // The six columns are 0 to 5, so 6 is the first one without a heading; rows have no headings
    // either.
    QCOMPARE(model.headerData(6, Qt::Horizontal), QVariant());
    QCOMPARE(model.headerData(0, Qt::Vertical), QVariant());
}

QTEST_MAIN(tst_ProfileManagerWidget)
#include "tst_ProfileManagerWidget.moc"

/*
 * Moves the dock, language and style choices between the keys of group Environment and the widgets
 * of one page. init() fills the widgets from the keys, settingsApply() writes them back, and
 * settingsCancel() runs init() again, which drops unapplied edits. The preset combo is never
 * stored: it either sets the dock boxes or is worked out from them. dockBoxes() and kDockKeys are
 * matched by index, so a new dock has to take the same place in both.
 */
#include "PrefTabEnvironment1.h"

#include "Prompt.h"
#include "ui_PrefTabEnvironment1.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QSignalBlocker>

namespace {
const char *const kDockKeys[] = {
    "widgetArtNetUniv", "widgetArtNetLog", "widgetArtNetStats", "widgetDmxGen",
    "widgetRdmDev",     "widgetLampPatch", "widgetLampLib",     "widgetNetworkDev",
};
const QString kLanguage = QStringLiteral("language");
const QString kDefaultStyle = QStringLiteral("defaultStyle");
const QString kWidgetSet = QStringLiteral("widgetSet");
} // namespace

PrefTabEnvironment1::PrefTabEnvironment1(const QString &title, QWidget *parent)
    : PreferenceTabWidget(title, QStringLiteral("Environment"), parent)
    , m_ui(new Ui::PrefTabEnvironment1)
    , m_styleGroup(new QButtonGroup)
{
    m_ui->setupUi(this);
    // The main window owns the first-start marker.
    markNotEdited(kWidgetSet);
    populateLanguages();
    m_styleGroup->setExclusive(true);
    // The ids are the numbers settingsApply() stores as the style: 0 for day, 1 for night.
    m_styleGroup->addButton(m_ui->defaultDayRadioButton, 0);
    m_styleGroup->addButton(m_ui->defaultNightRadioButton, 1);
    connect(m_ui->comboBoxWidgetPreset, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &PrefTabEnvironment1::changeWidgetPreset);
    // A box the user ticks or clears may make the boxes one of the presets, or none.
    for (QCheckBox *box : dockBoxes())
        connect(box, &QCheckBox::clicked, this, &PrefTabEnvironment1::showMatchingPreset);
}

PrefTabEnvironment1::~PrefTabEnvironment1()
{
    // Created without a parent, so no Qt object tree would free it.
    delete m_styleGroup;
    delete m_ui;
}

void PrefTabEnvironment1::populateLanguages()
{
    addLanguage(QByteArray("English"), QStringLiteral("en"));
    addLanguage(QByteArray("Fran\xc3\xa7" "aise"), QStringLiteral("fr"));
    addLanguage(QByteArray("\xe6\x97\xa5\xe6\x9c\xac\xe8\xaa\x9e"), QStringLiteral("ja"));
    addLanguage(QByteArray("Nederlands"), QStringLiteral("nl"));
}

void PrefTabEnvironment1::addLanguage(const QByteArray &name, const QString &code)
{
    // The combo and m_languageCodes grow together, which lets setLanguage() use an index in the
    // one as a row of the other.
    m_ui->languageComboBox->addItem(QString::fromUtf8(name), code);
    m_languageCodes.append(code);
}

void PrefTabEnvironment1::setLanguage(const QString &code)
{
    const int row = m_languageCodes.indexOf(code);
    // An unknown code is retried as English: "de" gives -1, then "en" gives row 0. The inner test
    // ends the recursion should "en" itself be missing.
    if (row < 0) {
        if (code != QLatin1String("en"))
            setLanguage(QStringLiteral("en"));
        return;
    }
    m_ui->languageComboBox->setCurrentIndex(row);
    m_loadedLanguageRow = m_ui->languageComboBox->currentIndex();
}

QList<QCheckBox *> PrefTabEnvironment1::dockBoxes() const
{
    // In the order of kDockKeys.
    return {
        m_ui->checkBoxArtNetUniv, m_ui->checkBoxArtNetLog,  m_ui->checkBoxArtNetStats, m_ui->checkBoxDmxGen,
        m_ui->checkBoxRdmDev,     m_ui->checkBoxLampPatch, m_ui->checkBoxLampLib,     m_ui->checkBoxNetworkDev,
    };
}

void PrefTabEnvironment1::changeWidgetPreset(int index)
{
    const QList<QCheckBox *> boxes = dockBoxes();
    switch (index) {
    case 0:
        // Going back to Custom unlocks the boxes and reloads the held keys, so ticks not yet
        // applied are replaced. setChecked() does not emit clicked(), so showMatchingPreset() is
        // not triggered from here.
        for (int i = 0; i < boxes.size(); ++i) {
            boxes.at(i)->setEnabled(true);
            boxes.at(i)->setChecked(getPref(QLatin1String(kDockKeys[i])).toBool());
        }
        break;
    case 1:
        for (QCheckBox *box : boxes) {
            box->setEnabled(false);
            box->setChecked(true);
        }
        break;
    case 2:
        for (QCheckBox *box : boxes) {
            box->setEnabled(false);
            box->setChecked(false);
        }
        m_ui->checkBoxNetworkDev->setChecked(true);
        break;
    default:
        break;
    }
}

void PrefTabEnvironment1::showMatchingPreset()
{
    bool all = true;
    bool onlyNetwork = true;
    for (const QCheckBox *box : dockBoxes()) {
        all = all && box->isChecked();
        // Each box must be as preset 2 would set it: the network box ticked, the others clear.
        onlyNetwork = onlyNetwork && box->isChecked() == (box == m_ui->checkBoxNetworkDev);
    }
    // Named only: the boxes stay as they are, and editable.
    const QSignalBlocker blocker(m_ui->comboBoxWidgetPreset);
    // Seven of eight boxes ticked gives 0, all eight give 1. Without the blocker, choosing 0 here
    // would run changeWidgetPreset(), which reloads the keys and undoes the user's click.
    m_ui->comboBoxWidgetPreset->setCurrentIndex(all ? 1 : onlyNetwork ? 2 : 0);
}

void PrefTabEnvironment1::init()
{
    changeWidgetPreset(0);
    showMatchingPreset();
    setLanguage(getPref(kLanguage).toString());
    if (getPref(kDefaultStyle).toInt() == 1)
        m_ui->defaultNightRadioButton->setChecked(true);
    else
        m_ui->defaultDayRadioButton->setChecked(true);
}

void PrefTabEnvironment1::setDefaults()
{
    for (const char *key : kDockKeys)
        setPrefDefault(QLatin1String(key), true);
    setPrefDefault(kLanguage, QStringLiteral("en"));
    setPrefDefault(kDefaultStyle, 1);
}

void PrefTabEnvironment1::settingsApply()
{
    const QList<QCheckBox *> boxes = dockBoxes();
    for (int i = 0; i < boxes.size(); ++i)
        setPref(QLatin1String(kDockKeys[i]), boxes.at(i)->isChecked());
    // init() checks one button and the exclusive group keeps one checked, so this is 0 or 1, not
    // -1.
    setPref(kDefaultStyle, m_styleGroup->checkedId());

    const int row = m_ui->languageComboBox->currentIndex();
    if (row != m_loadedLanguageRow)
        Prompt::warning(nullptr, tr("Warning"), tr("Restart application in order to activate language change"),
                        QMessageBox::Ok);
    // Remembered so that a second Apply with the same language does not warn again.
    m_loadedLanguageRow = row;
    setPref(kLanguage, m_ui->languageComboBox->itemData(row).toString());
}

void PrefTabEnvironment1::settingsCancel()
{
    init();
}

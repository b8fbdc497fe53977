// The splitter firmware file as the upgrade window checks it: header, image
// length against the file size, the image and its check value. The window
// is made once, for one splitter of model 44; every input is chosen through
// its file button.
// Functions: KestrixUpgradeWidget::fileSelectClicked, KestrixUpgradeWidget::parseFile.
//
// Input: the file's content.

#include "MonitorFuzz.h"

#include "CredentialStore.h"
#include "KestrixUpgradeWidget.h"
#include "MemoryCredentialStore.h"
#include "MonitorApplication.h"
#include "RdmDevice.h"

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTextEdit>

#include <cstdlib>

namespace {

struct SetUp
{
    QTemporaryDir folder{QDir::tempPath() + QStringLiteral("/fuzz-firmware-XXXXXX")};
    QString path;
    RdmDevice *splitter = nullptr;
    QList<RdmDevice *> list;
    KestrixUpgradeWidget *widget = nullptr;
    QPushButton *fileButton = nullptr;
    QTextEdit *log = nullptr;
};

SetUp &setUp()
{
    static SetUp *s = [] {
        Fuzz::monitorApplication();
        MonitorApplication::setIdentity();
        static MemoryCredentialStore credentials;
        CredentialStore::setInstance(&credentials);
        auto *made = new SetUp;
        if (!made->folder.isValid())
            std::abort();
        Fuzz::removeAtExit(made->folder.path());
        made->path = made->folder.filePath(QStringLiteral("image.bin"));
        const T_Uid uid = T_Uid::fromIds(0x7FF3, 0x00000101);
        made->splitter = new RdmDevice(nullptr, 1, 0, uid.toString(), uid);
        made->splitter->setDeviceModelId(44);
        made->splitter->setSoftwareVersionId(3);
        made->list << made->splitter;
        made->widget = new KestrixUpgradeWidget(&made->list, nullptr, QString());
        made->fileButton = made->widget->findChild<QPushButton *>(QStringLiteral("fileButton"));
        made->log = made->widget->findChild<QTextEdit *>(QStringLiteral("logEdit"));
        if (!made->fileButton || !made->log)
            std::abort();
        const QString path = made->path;
        Prompt::setHandler([path](const Prompt::Request &) {
            Prompt::Answer answer;
            answer.path = path;
            return answer;
        });
        return made;
    }();
    return *s;
}

// The image's blocks as the window counts them once the file is chosen.
int choose(SetUp &s, const QByteArray &content)
{
    QFile file(s.path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(content) != content.size())
        std::abort();
    file.close();
    s.fileButton->click();
    const int blocks = s.widget->blockCount();
    // A user picks a few files in one window, not millions: the window's log
    // starts empty for each input instead of growing for the whole run.
    s.log->clear();
    return blocks;
}

// Before the first input: a valid image for the splitter gets past every
// check of the file.
void checkReach()
{
    QByteArray valid(KestrixUpgradeWidget::kHeaderSize, '\0');
    valid.replace(0, 7, "corvane");
    valid[32] = 0;
    valid[33] = 44;              // model
    valid[37] = 4;               // version
    valid[42] = 3;               // image length
    valid += QByteArray("abc") + QByteArray(KestrixUpgradeWidget::kCheckValueSize, '\x12');
    const int blocks = choose(setUp(), valid);
    if (blocks != 1)
        Fuzz::cannotRun(QStringLiteral("the window refused a valid image for its splitter (%1 blocks)").arg(blocks));
}

} // namespace

FUZZ_SET_UP(checkReach())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    (void)choose(setUp(), Fuzz::bytes(data, size));
    return 0;
}

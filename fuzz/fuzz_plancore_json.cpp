// The editor's device models as a workspace document holds them: a JSON
// object read into a switch or a node profile model, written back, and read
// again from what was written; the object encoded as binary JSON decodes
// to the same object as the format stores it (numbers as doubles: a JSON
// text's integer beyond 2^53 comes back as the nearest double), and what a
// model writes decodes to exactly what it wrote.
// Functions: BinaryJson::encode, BinaryJson::decode, BinaryJson::asStored,
// NodeModel::NodeModel, NodeModel::writeToJson, SwitchModel::SwitchModel,
// SwitchModel::writeToJson.
//
// Input: byte 0 picks the model (bit 0) and the form of the rest (bit 1): the
// document text, or the binary JSON the editor's document files hold.

#include "FuzzSupport.h"

#include "BinaryJson.h"
#include "NodeHelper.h"
#include "NodeModel.h"
#include "SwitchModel.h"

#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>
#include <sanitizer/lsan_interface.h>

// The node models' shared lists are made on first use and live as long as
// the run: made here, they are not taken for what an input allocated.
FUZZ_SET_UP(Fuzz::application(); NodeHelper::instance())

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    Fuzz::application();
    if (size < 1 || size > 1 << 20)
        return 0;
    const QByteArray rest = Fuzz::bytes(data + 1, size - 1);
    QJsonObject json;
    if (data[0] & 2) {
        if (!BinaryJson::decode(rest, &json))
            return 0;
    } else {
        QJsonParseError error;
        // Qt 5.15's parser loses the value a repeated key replaces; that leak
        // is Qt's own, so only what the models allocate is checked.
        __lsan_disable();
        const QJsonDocument doc = QJsonDocument::fromJson(rest, &error);
        __lsan_enable();
        if (!doc.isObject())
            return 0;
        json = doc.object();
    }
    // The editor's document files hold binary JSON: whatever object it
    // writes reads back as the format stores it.
    QJsonObject decoded;
    if (!BinaryJson::decode(BinaryJson::encode(json), &decoded) || decoded != BinaryJson::asStored(json))
        std::abort();
    QJsonObject written;
    if (data[0] & 1) {
        NodeModel model(json);
        model.writeToJson(written);
        NodeModel again(written);
        QJsonObject second;
        again.writeToJson(second);
        // What was written reads back to the same document.
        if (second != written)
            std::abort();
    } else {
        SwitchModel model(json);
        model.writeToJson(written);
        SwitchModel again(written);
        QJsonObject second;
        again.writeToJson(second);
        if (second != written)
            std::abort();
    }
    // A model's document is saved and read back unchanged: none of its
    // numbers is one the format cannot keep.
    QJsonObject saved;
    if (!BinaryJson::decode(BinaryJson::encode(written), &saved) || saved != written)
        std::abort();
    return 0;
}

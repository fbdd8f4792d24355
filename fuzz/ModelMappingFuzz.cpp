/*
 * Feeds each input to the response serializer as a JSON answer, and turns the models that come out
 * back into dictionaries; no result is compared, so a finding is a crash or a sanitizer report.
 */
#include "FuzzRecords.h"

#include "core/model/JRNJSONAdapter.h"
#include "core/net/ResponseSerializer.h"

#include <QCoreApplication>

LUMORA_REGISTER_MODEL(FuzzItem)
LUMORA_REGISTER_MODEL(FuzzRecord)

// Arbitrary bytes as an answer: read, walk a key path, map into models and write back.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    // QCoreApplication keeps using argc and argv, so they must live as long as it does.
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QCoreApplication app(argc, argv);

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    // Three key paths by two statuses make six passes over the same bytes.
    for (const char *keyPath : {"", "datas", "a.b"}) {
        QZResponseSerializer serializer(ModelClass::of<FuzzRecord>(), QString::fromLatin1(keyPath));
        for (int status : {200, 500}) {
            const SerializedAnswer answer =
                serializer.responseObjectForResponse(HttpAnswer{true, status, "application/json", bytes});
            if (const ModelPtr model = answer.object.model())
                model->toJSONDictionary();
            for (const ModelPtr &model : answer.object.models())
                model->toJSONDictionary();
        }
    }
    return 0;
}

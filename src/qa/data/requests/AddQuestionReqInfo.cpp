/*
 * Converts receiver ids and pictures into the values the request's properties hold.
 */
#include "qa/data/requests/AddQuestionReqInfo.h"

#include "core/account/AttachmentModel.h"

void AddQuestionReqInfo::setReceivers(const QList<qint64> &ids)
{
    QVariantList numbers;
    for (qint64 id : ids)
        numbers.append(id);
    // An empty id list still makes a valid variant, unlike receivers never set.
    receivers = QVariant(numbers);
}

void AddQuestionReqInfo::setAttachments(const QList<std::shared_ptr<AttachmentModel>> &pictures)
{
    attachments = QARequestValues::attachmentObjects(pictures);
}

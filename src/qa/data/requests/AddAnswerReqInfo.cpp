/*
 * Turns the given pictures into the attachment objects the request carries.
 */
#include "qa/data/requests/AddAnswerReqInfo.h"

#include "core/account/AttachmentModel.h"

void AddAnswerReqInfo::setAttachments(const QList<std::shared_ptr<AttachmentModel>> &pictures)
{
    attachments = QARequestValues::attachmentObjects(pictures);
}

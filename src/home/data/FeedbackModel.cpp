#include "home/data/FeedbackModel.h"

#include "training/data/AnnouncementModel.h"

LUMORA_REGISTER_MODEL(FeedbackModel)

ValueTransformer FeedbackModel::JSONTransformerForKey(const QString &key) const
{
    // The state reads as the announcements' read flag does: 1 stays 1, all else is 0.
    if (key == QLatin1String("user_feedback_state"))
        return AnnouncementModel::readStatusTransformer();
    return BaseModel::JSONTransformerForKey(key);
}

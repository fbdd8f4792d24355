#include "qa/data/requests/UnfollowQuestionReqInfo.h"

#include "qa/data/requests/UnlikeAnswerReqInfo.h"

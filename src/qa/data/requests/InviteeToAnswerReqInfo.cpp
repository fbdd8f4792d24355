#include "qa/data/requests/InviteeToAnswerReqInfo.h"

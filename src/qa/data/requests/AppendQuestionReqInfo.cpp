#include "qa/data/requests/AppendQuestionReqInfo.h"

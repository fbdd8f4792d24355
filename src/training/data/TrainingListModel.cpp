/*
 * Registers the model of the my-classes answer with the model layer.
 */
#include "training/data/TrainingListModel.h"

LUMORA_REGISTER_MODEL(TrainingListModel)

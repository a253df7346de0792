#pragma once

// Makes the stand-in hero of tests/content/scenes/TrainingField.yaml known to content.
void RegisterTrainingTarget();

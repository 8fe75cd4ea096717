#pragma once
// Registers the training rooms' and lobby fighters' components.
void RegisterTrainingComponents();

#pragma once

// Makes the few components of tests/content/scenes/Showcase.yaml known to content.
void RegisterShowcase();

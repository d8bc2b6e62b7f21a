#include "ui/pictures/Textures.h"

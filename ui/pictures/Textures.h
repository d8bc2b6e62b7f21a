#pragma once
// Background pictures and small icons of the information windows.

#pragma once
// The story managers share the steps around the save store with the collections.

#include "save/edit_record.h"

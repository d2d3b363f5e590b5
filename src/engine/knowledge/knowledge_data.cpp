#include "engine/knowledge/knowledge_data.h"

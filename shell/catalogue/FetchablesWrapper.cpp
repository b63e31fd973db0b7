#include "shell/catalogue/FetchablesWrapper.h"

std::string FetchablesWrapper::BASE_URL;

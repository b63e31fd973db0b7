#pragma once
#include <string>

// The remote base that the content catalogs resolve their bundle addresses against.
class FetchablesWrapper {
public:
    static std::string BASE_URL;
};

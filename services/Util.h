#pragma once
// Util: small helpers of the online services.
//
//   Util::ShowPopUp(title, dialogmessage)   a native notice with one "Ok" button; pressing it
//                                           logs "Ok action callback", closing it without the
//                                           button logs "dismiss listener"
#include <string>

class Util {
public:
    static void ShowPopUp(const std::string& title, const std::string& dialogmessage);
};

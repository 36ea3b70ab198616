#pragma once
// The company's addresses and the one way the program opens a web or mail address.

#include <string>

// The addresses the program links to (About window and Help menu).
constexpr const char* kMakerName = "Corvane Software";
constexpr const char* kMakerWebSite = "https://www.corvane.example/";
constexpr const char* kMakerMailAddress = "support@corvane.example";
constexpr const char* kTechSupportPage = "https://www.corvane.example/support/";

// True for the kinds of address the program opens: http://, https:// and mailto:.
bool IsOpenableAddress(const std::string& address);

// Opens a web page or starts a mail ("mailto:" address) in the user's browser or mail program.
// An empty address, an address of another kind and a failure to open are reported in a message.
void WebPage(const std::string& address);

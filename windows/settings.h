#pragma once
// The web addresses the program knows: settings of the program, kept here only.

// The product's home page: the browser window's start page and its Home button.
inline const wchar_t HomePageAddress[] = L"http://www.grimplan.example/";
// The start page of a public web search engine: the Search button.
inline const wchar_t SearchPageAddress[] = L"https://duckduckgo.com/";

#include "app/Application.h"

int main(int argc, char** argv) { return tg::Application::Main(argc, argv); }

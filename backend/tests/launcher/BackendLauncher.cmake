# The backend launcher shared by the backend tests, the client tests and the benchmark drivers.
# Included by each of them; defines the library once.
if(NOT TARGET zelbar_backend_launcher)
  find_package(Qt6 6.4 REQUIRED COMPONENTS Core)
  add_library(zelbar_backend_launcher STATIC "${CMAKE_CURRENT_LIST_DIR}/BackendLauncher.cpp"
              "${CMAKE_CURRENT_LIST_DIR}/BackendLauncher.h")
  target_include_directories(zelbar_backend_launcher PUBLIC "${CMAKE_CURRENT_LIST_DIR}")
  target_link_libraries(zelbar_backend_launcher PUBLIC Qt6::Core PRIVATE zelbar_warnings)
endif()

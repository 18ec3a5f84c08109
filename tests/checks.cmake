# Every check beyond the suites, as a CTest test in the dev build, labelled with its tier and
# with what it needs; the suites (tests/tests.cmake) are `quick` too. The gate's and the release's
# runners take their checks in the order they stand here (script/lib.bash: checks_in):
#   quick     script/test: every change, side by side; each needs the dev build alone
#   gate      .ci/run: every commit, in CI as root
#   release   script/release, in the clone its build ran in, after that build
# and what a check needs or how it runs:
#   x11       a display of its own (Xvfb);  wine  Wine;  package  a Debian package built;
#   root      a Debian root it makes with mmdebstrap, or the build root;  qemu  qemu-user for arm64;
#   bench     an idle machine
#   beside    runs in the background, beside the next checks (it mostly waits);
#   alone     runs once every check before it has ended
# A check that needs what another makes says so with a fixture, so that `ctest -R NAME` makes it
# first; a tier's runner takes them in their order instead. doc/testing.md lists them all.
function(namedraw_check name labels seconds)
    add_test(NAME ${name} COMMAND ${ARGN} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR})
    set_tests_properties(${name} PROPERTIES LABELS "${labels}" TIMEOUT ${seconds})
endfunction()
function(namedraw_makes name fixture)
    set_tests_properties(${name} PROPERTIES FIXTURES_SETUP ${fixture})
endfunction()
function(namedraw_needs name)
    set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED "${ARGN}")
endfunction()

# quick
namedraw_check(code-check quick 300 tests/checks/code-check)
namedraw_check(speech-check "quick;x11" 300 tests/checks/speech-check $<TARGET_FILE:namedraw>)
namedraw_check(docs-check quick 300 tests/checks/docs-check)

# gate
namedraw_check(newcomer "gate;root;beside" 2400 .ci/newcomer)
namedraw_check(fuzzing gate 600 script/fuzz 60)
namedraw_check(sanitizers gate 1200 ${CMAKE_COMMAND} --workflow --preset sanitize)
namedraw_check(debian12-package "gate;package" 1200 script/package)
namedraw_makes(debian12-package debian12-package)
namedraw_check(debian12-package-check "gate;package;root;beside" 900 bash -c
    "deb=$(ls build-package/debian12/namedraw_*~deb12_*.deb) &&
     tests/checks/package-check \"$deb\" && tests/checks/autopkgtest-check \"$deb\"")
namedraw_needs(debian12-package-check debian12-package)
namedraw_check(debian13-root "gate;root" 600 script/build-root --upgrade)
namedraw_makes(debian13-root debian13-root)
namedraw_check(debian13-package "gate;package;root" 1500 script/build-root script/package)
namedraw_makes(debian13-package debian13-package)
namedraw_needs(debian13-package debian13-root)
# As a user who is not root: CI adds one for the run.
namedraw_check(debian13-package-check "gate;package;root;beside" 1200 bash -c
    "deb=$(ls build-package/debian13/namedraw_*~deb13_*.deb) &&
     script/build-root tests/checks/package-check \"$deb\" && .ci/as-another-user \"$deb\"")
namedraw_needs(debian13-package-check debian13-package)
# Qt and ICU for Windows come from the cache; where it has none, they are built here, which is
# most of a cold run.
namedraw_check(windows "gate;root" 3000 script/windows)
namedraw_makes(windows windows)
namedraw_needs(windows debian13-root)
namedraw_check(wine-gate "gate;wine;x11;beside" 1800 tests/windows/wine-check --gate)
namedraw_needs(wine-gate windows)
namedraw_check(recipes gate 1200 tests/checks/recipes-check)
namedraw_needs(recipes windows)

# release: each in the clone the release was built in, on its files in release/ and its builds.
namedraw_check(release-wine8 "release;wine;x11;beside" 1800 tests/windows/wine-check --release)
namedraw_check(release-wine10 "release;wine;x11;root;beside" 1800
    script/build-root tests/windows/wine-check)
# Each arm64 package checked and tested in fresh roots of its release, under qemu-user, where the
# release's build made it (the checks leave their logs beside it, which release/ must not hold);
# a trial release's package built in a fresh root of its own, its suites run by its build there.
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/dist/debian-releases)
file(STRINGS ${CMAKE_SOURCE_DIR}/dist/debian-releases releases REGEX "^[a-z]")
foreach(release IN LISTS releases)
    string(REGEX MATCH "^([a-z]+) +([0-9]+) +([a-z]+)" release ${release})
    set(codename ${CMAKE_MATCH_1})
    set(number ${CMAKE_MATCH_2})
    if(CMAKE_MATCH_3 STREQUAL "trial")
        namedraw_check(release-trial-debian${number} "release;package;root;beside" 3600
            script/fresh-root --release ${codename} git,build-deps script/package)
        continue()
    endif()
    namedraw_check(release-arm64-debian${number} "release;package;root;qemu;beside" 3600 bash -c
        "deb=$(ls build-package/debian$1-arm64/namedraw_*~deb$1_arm64.deb) &&
         script/fresh-root --release $0 --arch arm64 \
             \"profile:package,$PWD/$deb\" tests/checks/package-check \"$deb\" &&
         tests/checks/autopkgtest-check \"$deb\"" ${codename} ${number})
endforeach()
# The second build only makes the files and compares them: the suites ran in the first.
namedraw_check(same-build release 7200
    tests/checks/same-build release script/release --build-only --no-suites)
namedraw_check(bench-recipes "release;bench;alone" 3600 tests/checks/recipes-check --release)

# The facts the checks take from the built programs, against the texts and the design as the
# suites state them: a suite, built where namedraw-facts is.
if(BUILD_TESTING)
    namedraw_test(tst_facts)
    add_dependencies(tst_facts namedraw-facts draw-order)
    set_tests_properties(tst_facts PROPERTIES LABELS "quick;suite" TIMEOUT 300)
endif()

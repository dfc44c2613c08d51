/* Preloaded into the sanitized game that a test starts: a library closed with dlclose stays loaded until
 * the process ends. The leak check runs at exit; an allocation made by a library closed before then (Mesa's
 * driver, which the display's closing unloads) has no module name left in its report, so the suppression of
 * that library cannot apply to it. */
int dlclose(void* handle)
{
    (void)handle;
    return 0;
}
